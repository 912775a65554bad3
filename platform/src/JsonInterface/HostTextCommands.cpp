// "Host." commands for autotexts in texts: whether Archicad shows their values.
#include "JsonInterface/JsonRequest.hpp"

namespace acstub::JsonInterface {

std::vector<CommandRow> HostTextCommandRows ()
{
	return {};
}

}
