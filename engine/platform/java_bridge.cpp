/*
 * Holds the one bridge in use, at first one that does nothing; installing another destroys it, so
 * references from javaBridge() must not be kept across that.
 */
#include "engine/platform/java_bridge.h"

namespace engine {
namespace {

std::unique_ptr<JavaBridge> installed = std::make_unique<JavaBridge>();

}  // namespace

JavaBridge& javaBridge() { return *installed; }

void installJavaBridge(std::unique_ptr<JavaBridge> bridge) { installed = std::move(bridge); }

}  // namespace engine
