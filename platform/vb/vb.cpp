#include "platform/vb/vb.h"
