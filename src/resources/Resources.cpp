#include "resources/Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE has to be used outside any namespace.
static void initOrvoResources()
{
    Q_INIT_RESOURCE(orvo_resources);
}

namespace orvo::resources {

void init()
{
    initOrvoResources();
}

} // namespace orvo::resources
