#pragma once

// Stand-in for the optional system keyboard hook (which kept system keys from
// leaving the game on its original platform). There is no such hook here: the
// three entry points exist and do nothing.
namespace KeyboardHook {

void installKeyboardHook();
void uninstallKeyboardHook();
void setEnableKeyboardHook(bool enable);

}  // namespace KeyboardHook
