#include <dlfcn.h>
#include <gmock/gmock.h>
#include <link.h>

#include "engine/engine.h"
#include "tools/replay/temporary_folder.h"

namespace engine {
namespace {

/// The graphics driver is loaded with the first view and unloaded with the last. What it still holds then is
/// reachable only from its own data, which the leak checker at the exit no longer sees, so each test that
/// draws would be reported as leaking. Drawing once and then keeping every library loaded avoids that.
class DriverPin : public testing::Environment {
 public:
  void SetUp() override {
    const wrenfield::TemporaryFolder folder;
    Stage stage({.files = {folder.path(), folder.path() / "data"},
                 .window = {.size = Size{16, 16}, .offscreen = true},
                 .openSound = openSilentOutput,
                 .seed = 1});
    stage.openView("driver pin");
    stage.replaceScene(std::make_unique<Scene>());
    stage.step();
    stage.capture();
    dl_iterate_phdr(pin, nullptr);
  }

 private:
  static int pin(dl_phdr_info* library, size_t, void*) {
    if (*library->dlpi_name) dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
  }
};

#if defined(__SANITIZE_ADDRESS__)
[[maybe_unused]] const testing::Environment* const pinned = testing::AddGlobalTestEnvironment(new DriverPin);
#endif

}  // namespace
}  // namespace engine
