// GS::ProcessControl: the object handed to a command's Execute.
#include "GSRoot/ProcessControl.hpp"

namespace GS {

ProcessControl::~ProcessControl () = default;

}
