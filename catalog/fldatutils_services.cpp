#include "catalog/fldatutils_services.h"

namespace FLDATUTILS {

Services& services()
{
    static Services s;
    return s;
}

}  // namespace FLDATUTILS
