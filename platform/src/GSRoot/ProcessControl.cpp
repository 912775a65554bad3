#include "GSRoot/ProcessControl.hpp"

namespace GS {

ProcessControl::~ProcessControl () = default;

}
