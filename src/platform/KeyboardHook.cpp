/*
 * All three entry points have empty bodies, so any call has no effect.
 */
#include "platform/KeyboardHook.h"

namespace KeyboardHook {

void installKeyboardHook() {}
void uninstallKeyboardHook() {}
void setEnableKeyboardHook(bool) {}

}  // namespace KeyboardHook
