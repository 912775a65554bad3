// What the design option commands share: the manager of one command, the lists read before a
// step with their look-up by guid, the id objects they read and write, the editability pair and
// the details of an option, the error objects of results, and the creation rights check.
#pragma once

#include "Framework/CommandBase.hpp"

#include "ACAPI/DesignOptions.hpp"

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

using ACAPI::DesignOptions::DesignOption;
using ACAPI::DesignOptions::DesignOptionCombination;
using ACAPI::DesignOptions::DesignOptionManager;
using ACAPI::DesignOptions::DesignOptionSet;

// The "error" member of CreateErrorResponse for a result without value: Archicad's code with its
// text, or the fallback when the text is empty; {"code": 0, "message": "NoError"} on success.
GS::ObjectState CreateErrorObjectState (const ACAPI::Result<void>& result, const GS::UniString& fallbackMessage);

// The whole error response, with Archicad's code and text as they are, when the signed-in member
// may not create design option objects; no value when creation is allowed.
GS::Optional<GS::ObjectState> CheckDesignOptionCreationRights ();

namespace DesignOptionsCommon {

inline constexpr const char* DesignOptionIdField = "designOptionId";
inline constexpr const char* DesignOptionSetIdField = "designOptionSetId";
inline constexpr const char* DesignOptionCombinationIdField = "designOptionCombinationId";
inline constexpr const char* ElementIdField = "elementId";

// The manager of this command, or the whole-command error: Archicad's code with the command's
// fixed message (Archicad's own text is not passed on).
GS::Optional<GS::ObjectState> CreateManager (std::optional<DesignOptionManager>& manager, const GS::UniString& fixedMessage);

// The top-level list as objects, or the whole-command error 0x81060068
// "Invalid or missing '<field>' parameter.".
GS::Optional<GS::ObjectState> GetListParameter (const GS::ObjectState& parameters, const char* field, ObjectItems& items);
// The same for a list of texts (the names of new sets).
GS::Optional<GS::ObjectState> GetTextListParameter (const GS::ObjectState& parameters, const char* field, GS::Array<GS::UniString>& texts);

// The guid of the id object under the field of the item; the null guid when it is missing, not an
// object or holds no usable guid. The null guid never names a design option object.
GS::Guid GetGuidOfField (const GS::ObjectState& item, const char* field);

// {"code", "message"}: the "error" member of CreateErrorResponse.
GS::ObjectState CreateErrorObject (GSErrCode code, const GS::UniString& message);

// {field: {"guid": text}}.
GS::ObjectState CreateIdItem (const char* field, const GS::Guid& guid);

// The design option objects a command read once, before its step, in the manager's order. A
// look-up takes the first object with the guid (or the name), through an index, so that every item
// sees the objects as the command found them.
template <typename Object>
class LookupList {
public:
	LookupList () = default;
	explicit LookupList (std::vector<Object> read) : objects (std::move (read))
	{
		byGuid.reserve (objects.size ());
		for (size_t index = 0; index < objects.size (); ++index)
			byGuid.emplace (objects[index].GetGuid (), index);
	}

	const std::vector<Object>& GetObjects () const { return objects; }

	std::optional<Object> FindByGuid (const GS::Guid& guid) const
	{
		if (guid.IsNull ())
			return std::nullopt;
		const auto found = byGuid.find (guid);
		if (found == byGuid.end ())
			return std::nullopt;
		return objects[found->second];
	}

	// Names compare exactly, letter case included.
	std::optional<Object> FindByName (const GS::UniString& name) const
	{
		if (!namesIndexed) {
			for (size_t index = 0; index < objects.size (); ++index)
				byName.emplace (objects[index].GetName (), index);
			namesIndexed = true;
		}
		const auto found = byName.find (name);
		if (found == byName.end ())
			return std::nullopt;
		return objects[found->second];
	}

private:
	std::vector<Object>                        objects;
	std::unordered_map<GS::Guid, size_t>       byGuid;
	mutable std::unordered_map<GS::UniString, size_t> byName;
	mutable bool                               namesIndexed = false;
};

using DesignOptionLookup = LookupList<DesignOption>;
using DesignOptionSetLookup = LookupList<DesignOptionSet>;
using DesignOptionCombinationLookup = LookupList<DesignOptionCombination>;

// The look-up lists, or the whole-command error with Archicad's code and the fixed message.
GS::Optional<GS::ObjectState> ReadAllDesignOptions (const DesignOptionManager& manager, const GS::UniString& fixedMessage, DesignOptionLookup& list);
GS::Optional<GS::ObjectState> ReadDesignOptionSets (const DesignOptionManager& manager, const GS::UniString& fixedMessage, DesignOptionSetLookup& list);
GS::Optional<GS::ObjectState> ReadDesignOptionCombinations (const DesignOptionManager& manager, const GS::UniString& fixedMessage,
															DesignOptionCombinationLookup& list);

// "isEditable", and "notEditableError" (fallback "Not editable.") when the object is not editable.
void AddEditabilityPair (const ACAPI::Result<void>& editable, GS::ObjectState& target);

// "designOptionId", "name", "id" and "ownerSetName"; the editability pair too when asked for.
void AddDesignOptionDetails (const DesignOption& option, bool withEditability, GS::ObjectState& target);

// [{"designOptionId": id}, ...] of the options, in their order.
GS::Array<GS::ObjectState> CreateDesignOptionIdItems (const std::vector<DesignOption>& options);

// Handles the items in input order inside one undoable step and answers {answerField: [...]}, one
// entry per item; the step keeps what succeeded whatever failed. When Archicad did not run the step,
// the whole-command error of RunUndoableStep.
GS::ObjectState RunItemsInStep (const GS::UniString& title, const char* answerField, const ObjectItems& items,
								const std::function<GS::ObjectState (const GS::ObjectState&)>& handleItem);

}
