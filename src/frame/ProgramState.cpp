#include "frame/ProgramState.h"

namespace orvo {

ProgramState& programState()
{
    static ProgramState state;
    return state;
}

void applyStoredSettings(ProgramState& state, const QString& search, const QString& sound,
                         const QString& language)
{
    state.SearchMode = search == QLatin1String("P") ? kWholeWord : kPartial;
    state.SoundSetting = sound == QLatin1String("O") ? kSoundOff : kSoundOn;
    state.InterfaceLanguage = language == QLatin1String("T") ? kTamil : kEnglish;
}

} // namespace orvo
