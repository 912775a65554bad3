// GS::ProcessControl, the object handed to a command's Execute, and the GS::Object base.
#include "GSRoot/ProcessControl.hpp"
#include "GSRoot/Ref.hpp"

namespace GS {

ProcessControl::~ProcessControl () = default;

Object::~Object () = default;

}
