#include "project/project_register.h"

#include "catalog/partdata/FLDATUTILS_services.h"
#include "project/modDbsUtils_frames.h"
#include "project/project_state.h"

namespace project {

void registerServices()
{
    registerPartDataServices();
    FLDATUTILS::services().ProjectDB = [] { return project_state::ProjectDB; };
}

}  // namespace project
