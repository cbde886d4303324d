#pragma once

namespace engine {

/// What the drawing context must offer, in bits; `multisampling` is a number of samples.
struct ContextAttributes {
  int red;
  int green;
  int blue;
  int alpha;
  int depth;
  int stencil;
  int multisampling;
};

/// The game, as the engine sees it. The one made last is the one that the engine talks to.
class Application {
 public:
  Application() { latest = this; }
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  virtual ~Application() {
    if (latest == this) latest = nullptr;
  }

  /// Null until the start-up hook has run.
  static Application* current() { return latest; }

  /// Opens the view and runs the first scene. Returns false if the game cannot start.
  virtual bool onLaunchFinished() = 0;
  virtual void onEnterBackground() = 0;
  virtual void onEnterForeground() = 0;
  virtual ContextAttributes contextAttributes() const = 0;

 private:
  static inline Application* latest = nullptr;
};

}  // namespace engine

/// The start-up hook, which the game defines: it creates the Application. Whoever loads the library calls
/// it, with the Java environment if there is one.
extern "C" void native_start_up(void* javaEnvironment);
