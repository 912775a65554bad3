// The IFC identity of elements: the elements of GlobalIds, the GlobalIds and IFC types of elements,
// and the project's IFC export translators. None of these changes the project.
#include "Commands/IFC/ElementIFCLookup.hpp"
#include "Commands/IFC/IFCCommands.hpp"

#include "ACAPI/APIIFC.hpp"
#include "GSRoot/MemoryHandles.hpp"

namespace {

// The text of a result, the empty text for an error: failed identity queries are no item errors.
GS::UniString TextOrEmpty (const ACAPI::Result<GS::UniString>& result)
{
	return result.IsOk () ? result.Unwrap () : GS::UniString ();
}

// The texts of a list field up to its first entry that is not a text.
GS::Array<GS::UniString> LeadingTexts (const GS::ObjectState& parameters, const char* field)
{
	GS::Array<GS::UniString> texts;
	const GS::ObjectState::Value* value = parameters.GetValue (field);
	const GS::ObjectState::List* list = value != nullptr ? value->GetList () : nullptr;
	if (list == nullptr)
		return texts;
	for (const GS::ObjectState::Value& entry : *list) {
		GS::UniString text;
		if (entry.GetString () == nullptr || !entry.Get (text))
			break;
		texts.Push (text);
	}
	return texts;
}

}

GS::ObjectState GetElementsByIFCIdsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	GS::ObjectState response;
	const auto addEntry = response.AddList<GS::ObjectState> ("elementsByIFCIds");
	for (const GS::UniString& ifcId : LeadingTexts (parameters, "ifcIds")) {
		GS::ObjectState entry;
		entry.Add ("ifcId", ifcId);
		const auto addElement = entry.AddList<GS::ObjectState> ("elements");
		const ACAPI::Result<IFCAPI::ObjectAccessor> accessor = IFCAPI::ObjectAccessor::GetObjectAccessor (ACAPI_GetToken ());
		if (accessor.IsOk ()) {
			const ACAPI::Result<GS::HashSet<IFCAPI::ObjectID>> found = accessor.Unwrap ().FindElementsByGlobalId (ifcId);
			if (found.IsOk ())
				for (const IFCAPI::ObjectID& object : found.Unwrap ())
					if (const std::optional<API_Guid> guid = accessor.Unwrap ().GetAPIElementID (object); guid.has_value ())
						addElement (CreateIdObjectState ("elementId", *guid));
		}
		addEntry (entry);
	}
	return response;
}

GS::ObjectState GetIFCIdsOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	return AnswerForEachElementIFCObject ("elementIFCIds", parameters, [] (const IFCAPI::ObjectAccessor& accessor, const IFCAPI::ObjectID& object, GS::ObjectState& record) {
		// Every IFC object has a GlobalId: an empty one would pass a failed read off as the id.
		const auto globalId = accessor.GetGlobalId (object);
		if (globalId.IsErr ()) {
			record = CreateErrorResponse (globalId.UnwrapErr ().code, "Failed to get the IFC GlobalId of the element");
			return;
		}
		record.Add ("ifcId", globalId.Unwrap ());
		record.Add ("externalIFCId", TextOrEmpty (accessor.GetExternalGlobalId (object)));
	});
}

GS::ObjectState GetIFCTypeOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	return AnswerForEachElementIFCObject ("elementIFCTypes", parameters, [] (const IFCAPI::ObjectAccessor& accessor, const IFCAPI::ObjectID& object, GS::ObjectState& record) {
		// Every IFC object is of an IFC type: an empty one would pass a failed read off as the type. An
		// object may have no type object, so that one's failed read stays the empty text.
		const auto ifcType = accessor.GetIFCType (object);
		if (ifcType.IsErr ()) {
			record = CreateErrorResponse (ifcType.UnwrapErr ().code, "Failed to get the IFC type of the element");
			return;
		}
		record.Add ("ifcType", ifcType.Unwrap ());
		record.Add ("typeObjectIFCType", TextOrEmpty (accessor.GetTypeObjectIFCType (object)));
	});
}

GS::ObjectState GetIFCExportTranslatorsCommand::Execute (const GS::ObjectState& /*parameters*/, GS::ProcessControl& /*processControl*/) const
{
	GS::Array<API_IFCTranslatorIdentifier> translators;
	const GSErrCode err = ACAPI_IFC_GetIFCExportTranslatorsList (translators);
	GS::ObjectState response;
	if (err == NoError) {
		const auto addTranslator = response.AddList<GS::ObjectState> ("translators");
		bool first = true;
		for (const API_IFCTranslatorIdentifier& translator : translators) {
			GS::ObjectState entry;
			entry.Add ("name", translator.name);
			entry.Add ("preview", first);
			addTranslator (entry);
			first = false;
		}
	}
	// The lister hands each translator's block to the caller.
	for (API_IFCTranslatorIdentifier& translator : translators)
		if (translator.innerReference != nullptr)
			BMKillHandle (&translator.innerReference);
	if (err != NoError)
		return CreateErrorResponse (err, "Failed to list the IFC export translators of the project");
	return response;
}
