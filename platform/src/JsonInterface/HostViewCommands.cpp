// "Host." commands for views: which database is current, as the user opens a layout, section or the floor plan.
#include "JsonInterface/JsonRequest.hpp"

namespace acstub::JsonInterface {

std::vector<CommandRow> HostViewCommandRows ()
{
	return {};
}

}
