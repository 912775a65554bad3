// What an import created and removed, found by comparing the guids the project held before and
// after it: the guid sets, their difference and the answer both XML imports share.
#pragma once

#include "Framework/CommandBase.hpp"

// GuidSet: the guid set that keeps the order in which guids were added.
#include "Commands/Classification/Elements/ClassificationItemGuids.hpp"

#include <functional>

// Appends {"guid": text} to target for each guid of from that without lacks, in from's order.
void AddGuidDifference (const GuidSet& from, const GuidSet& without, GS::Array<GS::ObjectState>& target);

struct ImportTexts {
	const char* stepTitle;
	const char* invalidXmlMessage;	// for APIERR_BADPARS, Archicad's answer to text it cannot import
	const char* listingMessage;		// when a listing before or after was not whole
};

// Lists the project's guids (answering the first listing failure, 0 when the listing was whole),
// runs the import in one undoable step and answers {"executionResult", "created", "removed"}.
// A listing that is not whole would pass off what it missed as created or removed, so then the
// lists stay empty and the result reports the listing's failure (the import's own failure wins);
// when the listing before fails, the import is not run at all, as nothing could report its
// changes. A step that Archicad did not run reports its code, never a success.
GS::ObjectState ImportAndAnswerDifference (const ImportTexts& texts, const std::function<GSErrCode (GuidSet&)>& listGuids,
										   const std::function<GSErrCode ()>& import);
