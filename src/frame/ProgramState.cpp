#include "frame/ProgramState.h"

namespace orvo {

ProgramState& programState()
{
    static ProgramState state;
    return state;
}

} // namespace orvo
