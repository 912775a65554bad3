// The frame of the read commands that answer one item per entry of "elements": an entry without
// "elementId" or naming no element gets its error item in place, the others the command's own.
#pragma once

#include "ACAPI/APIElements.hpp"
#include "Framework/ObjectItems.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"

#include <utility>

// Reads the entry's "elementId" and the element's header; the error item that stands in the
// entry's place, or no value with the header read.
GS::Optional<GS::ObjectState> ReadElementItemHeader (const GS::ObjectState& item, API_Elem_Head& header);

// {listName: [one item per entry of "elements", in input order]}; answerItem (header) answers the
// entries whose element was found.
template <typename ItemFunction>
GS::ObjectState AnswerEachElementItem (const GS::ObjectState& parameters, const char* listName, ItemFunction&& answerItem)
{
	ObjectItems items;
	GetObjectItems (parameters, "elements", items);
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> (listName);
	for (const GS::ObjectState& item : items) {
		API_Elem_Head header {};
		if (GS::Optional<GS::ObjectState> failure = ReadElementItemHeader (item, header); failure.HasValue ())
			add (std::move (*failure));
		else
			add (answerItem (header));
	}
	return response;
}
