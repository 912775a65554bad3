// The hooks through which the Hotlinks domain settles elements of type Hotlink.
#include "Elements/HotlinkInstances.hpp"

namespace acstub::model {

namespace {

HotlinkInstanceHooks& HotlinkInstanceHookTable ()
{
	static HotlinkInstanceHooks hooks;
	return hooks;
}

}

void SetHotlinkInstanceHooks (const HotlinkInstanceHooks& hooks)
{
	HotlinkInstanceHookTable () = hooks;
}

const HotlinkInstanceHooks& TheHotlinkInstanceHooks ()
{
	return HotlinkInstanceHookTable ();
}

}
