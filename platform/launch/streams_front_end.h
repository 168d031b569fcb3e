#pragma once
// The front-end of a console program: it has only its standard streams, no screen to
// present, so a wait only lets its time pass (on the host's clock).

#include <memory>

#include "platform/pc/front_end.h"

namespace platform {

std::unique_ptr<FrontEnd> makeStreamsFrontEnd();

}  // namespace platform
