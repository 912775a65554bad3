// The element tools of the Edit menu that the add-on drives: drawing order steps for now.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "GSRoot/Array.hpp"

// The four-character codes of the tool commands.
enum API_ToolCmdID : UInt32 {
	APITool_BringForward = 0x4F465231,	// one draw order step towards the front
	APITool_SendBackward = 0x4F424131,	// one draw order step towards the back
	APITool_ResetOrder   = 0x4F525354,	// back to the type's default draw order
	APITool_Lock         = 0x4C4F434B,	// 'LOCK': Edit > Locking > Lock
	APITool_Unlock       = 0x554C434B,	// 'ULCK': Edit > Locking > Unlock
	APITool_Ungroup      = 0x55475250	// 'UGRP': Edit > Grouping > Ungroup, one level
};

// Applies the tool to each element of the list, inside an undoable step. Draw indices stay
// within 1 .. 14; the locking tools set or clear the elements' lock. APIERR_BADPARS for an empty
// list or an unknown tool, APIERR_BADID when an element is not found (nothing is changed then).
GSErrCode ACAPI_Grouping_Tool (const GS::Array<API_Guid>& elements, API_ToolCmdID tool);

// 'UGRP' takes elements or groups: it dissolves the group that directly holds each of them; the
// dissolved group's members move into its parent group, or become ungrouped.
#include "ACAPI/APIGroups.hpp"
