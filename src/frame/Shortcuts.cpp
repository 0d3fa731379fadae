#include "frame/Shortcuts.h"

#include "platform/Keys.h"

namespace orvo::frame {

namespace {

using namespace orvo::platform;

bool run(const std::function<void()>& command)
{
    runCommand(command);
    return true;
}

bool exactlyAlt(int shift) { return shift == kAltMask; }

} // namespace

void runCommand(const std::function<void()>& command)
{
    if (command)
        command();
}

bool runShortcut(ShortcutFamily family, int keyCode, int shift, const Commands& commands)
{
    const bool alt = exactlyAlt(shift);
    if (family == ShortcutFamily::ResultList) {
        if (keyCode == kKeyF2)
            return run(commands.focusSearchBox);
        if (alt && keyCode == 'N') return run(commands.minimize);
        if (keyCode == kKeyF1) return run(commands.help);
        if (alt && keyCode == 'X') return run(commands.close);
        if (alt && keyCode == 'C') return run(commands.clear);
        if (alt && keyCode == 'O') return run(commands.options);
        return false;
    }

    if (alt) {
        switch (keyCode) {
        case 'S': return run(commands.search);
        case 'C': return run(commands.clear);
        case 'E': return run(commands.extended);
        case 'O': return run(commands.options);
        case 'X': return run(commands.close);
        case 'N':
            if (family != ShortcutFamily::Button)
                return run(commands.minimize);
            break;
        default: break;
        }
    }
    if (family == ShortcutFamily::TamilBox) {
        if (keyCode == kKeyF1) return run(commands.help);
        if (keyCode == kKeyF3) return run(commands.english);
        if (keyCode == kKeyF8) return run(commands.toggleKeyboard);
        return false;
    }
    if (keyCode == kKeyF3) return run(commands.tamil);
    if (keyCode == kKeyF1) return run(commands.help);
    return false;
}

} // namespace orvo::frame
