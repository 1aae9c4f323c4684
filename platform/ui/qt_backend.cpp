#include "platform/ui/qt_backend.h"
