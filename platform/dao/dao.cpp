#include "platform/dao/dao.h"
