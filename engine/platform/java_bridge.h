#pragma once

#include <memory>
#include <span>
#include <string>

namespace engine {

struct JavaMethod {
  const char* classPath;
  const char* name;
  const char* signature;
};

/// Calls static Java methods. When the class or the method is missing, or the method throws, a call does
/// nothing and an answer is empty.
class JavaBridge {
 public:
  virtual ~JavaBridge() = default;

  virtual void call(const JavaMethod&, std::span<const int> /*arguments*/) {}
  /// For a method without arguments that returns a string; the answer is UTF-8.
  virtual std::string ask(const JavaMethod&) { return {}; }
};

/// The bridge in use: JNI once a JVM has loaded the library, else what the host has installed.
JavaBridge& javaBridge();
void installJavaBridge(std::unique_ptr<JavaBridge> bridge);

}  // namespace engine
