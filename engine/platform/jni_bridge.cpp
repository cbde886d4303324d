// The Java bridge for real. Built only where a JDK's headers are found; playing on a desktop needs none.

#include <jni.h>

#include <vector>

#include "engine/platform/application.h"
#include "engine/platform/java_bridge.h"

namespace engine {
namespace {

/// One call into Java: it frees the local references made during it, and leaves no exception pending.
class JavaCall {
 public:
  // Each step needs the one before it. Whatever fails, `method` stays null, and run() and answer()
  // then do nothing.
  JavaCall(JavaVM& machine, const JavaMethod& wanted) {
    // Attaching a thread that is already attached changes nothing. A daemon thread does not hold
    // up the JVM's shutdown.
    if (machine.AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&java), nullptr) != JNI_OK) return;
    // A native thread has no return to Java that would free its local references, so the frame
    // does it.
    framed = java->PushLocalFrame(8) == JNI_OK;
    if (framed) owner = java->FindClass(wanted.classPath);
    if (owner) method = java->GetStaticMethodID(owner, wanted.name, wanted.signature);
  }

  // A copy would pop the same frame twice.
  JavaCall(const JavaCall&) = delete;
  JavaCall& operator=(const JavaCall&) = delete;

  ~JavaCall() {
    if (java) java->ExceptionClear();
    if (framed) java->PopLocalFrame(nullptr);
  }

  void run(std::span<const int> arguments) {
    if (!method) return;
    std::vector<jvalue> values;
    for (const int argument : arguments) values.push_back({.i = argument});
    // The method must return void and take as many ints as are passed, since JNI does not check
    // the array against the signature.
    java->CallStaticVoidMethodA(owner, method, values.data());
  }

  std::string answer() {
    if (!method) return {};
    const auto text = static_cast<jstring>(java->CallStaticObjectMethod(owner, method));
    if (java->ExceptionCheck() || !text) return {};
    // The buffer is sized in bytes, but the region below is counted in UTF-16 units: "é" is one
    // unit and two bytes.
    std::string bytes(java->GetStringUTFLength(text), '\0');
    java->GetStringUTFRegion(text, 0, java->GetStringLength(text), bytes.data());
    return bytes;
  }

 private:
  JNIEnv* java = nullptr;
  bool framed = false;
  jclass owner = nullptr;
  jmethodID method = nullptr;
};

class JniBridge : public JavaBridge {
 public:
  explicit JniBridge(JavaVM& machine) : machine(machine) {}

  void call(const JavaMethod& method, std::span<const int> arguments) override {
    JavaCall(machine, method).run(arguments);
  }

  // The answer is copied out before the temporary JavaCall ends and frees the Java string.
  std::string ask(const JavaMethod& method) override { return JavaCall(machine, method).answer(); }

 private:
  JavaVM& machine;
};

}  // namespace
}  // namespace engine

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
  void* environment = nullptr;
  if (machine->GetEnv(&environment, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
  // Installed before the start-up hook runs, so that the game can already call Java from there.
  engine::installJavaBridge(std::make_unique<engine::JniBridge>(*machine));
  native_start_up(environment);
  return JNI_VERSION_1_6;
}
