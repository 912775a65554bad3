// GetAttributesByType of every layer of generated projects (1k and 10k layers) in-process through
// the JSON interface, against the same calls of Archicad (the listing, each attribute's name read
// and creation record) followed by the JSON library building the same answer text; prints the
// ratio (goal: at most 2) and how the cost per attribute grows from 1k to 10k beside the
// baseline's own growth (goal: linear as the baseline is). The earlier baseline, the JSON library
// alone from values read once untimed, is printed beside it. Then CreateLayers of 1k and 10k new layers in one
// request against the same ACAPI_Attribute_Create loop without the command (goals: a ratio of at
// most 2, cost per layer 10k over 1k at most 1.2).
#include "BenchRuns.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/Project.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/Optional.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

void MakeLayerProject (size_t layerCount)
{
	acstub::ClearProject ();
	acstub::SetStory (0, 0.0, "Ground Floor");
	for (size_t i = 0; i < layerCount; ++i)
		acstub::AddAttribute (API_LayerID, GS::UniString (("Layer " + std::to_string (i)).c_str ()));
}

const char* MethodName (Int32 method)
{
	static constexpr const char* Names[] = { "AddOn", "Merge", "Paste", "New", "Import", "Explode", "Duplicate", "Hotlink", "XRef", "Library", "LibraryMaster" };
	return method >= 0 && method < Int32 (std::size (Names)) ? Names[method] : "Unspecified";
}

struct HeaderValues {
	API_Guid      guid;
	Int32         index;
	std::string   name;
	GSTime        modificationTime;
	GS::Optional<API_AttributeCreationInfo> creation;
};

// What the command reads of Archicad: the list, then per attribute its Unicode name (read again
// from its type, index and guid) and its creation record.
std::vector<HeaderValues> ReadHeaders ()
{
	GS::Array<API_Attribute> layers;
	if (ACAPI_Attribute_GetAttributesByType (API_LayerID, layers) != NoError)
		std::abort ();
	std::vector<HeaderValues> headers;
	headers.reserve (layers.GetSize ());
	for (const API_Attribute& layer : layers) {
		API_Attribute named {};
		named.header.typeID = layer.header.typeID;
		named.header.index = layer.header.index;
		named.header.guid = layer.header.guid;
		GS::UniString name;
		named.header.uniStringNamePtr = &name;
		if (ACAPI_Attribute_Get (&named) != NoError)
			std::abort ();
		HeaderValues values { layer.header.guid, layer.header.index.ToInt32_Deprecated (), name.ToUTF8 (), layer.header.modiTime, {} };
		ACAPI_Attribute_GetCreationInfo (API_LayerID, layer.header.index, values.creation);
		headers.push_back (std::move (values));
	}
	return headers;
}

// The same answer text built from those values with the JSON library alone.
std::string BuildHeadersWithJsonLibrary (const std::vector<HeaderValues>& headers)
{
	nlohmann::ordered_json attributes = nlohmann::ordered_json::array ();
	for (const HeaderValues& values : headers) {
		nlohmann::ordered_json header = {
			{ "attributeId", { { "guid", APIGuidToString (values.guid).ToUTF8 () } } },
			{ "index", values.index },
			{ "name", values.name },
			{ "modificationTime", values.modificationTime },
		};
		if (values.creation.HasValue ()) {
			const API_AttributeCreationInfo& info = *values.creation;
			header["creationInfo"] = { { "method", MethodName (info.method) },
									   { "methodDescription", info.methodDescription.ToUTF8 () },
									   { "source", info.source.ToUTF8 () },
									   { "creatorUserName", info.creatorUserName.ToUTF8 () },
									   { "creationTime", Int64 (info.creationTime) } };
		}
		attributes.push_back (std::move (header));
	}
	const nlohmann::ordered_json answer = { { "attributes", std::move (attributes) } };
	return answer.dump ();
}

// What CreateLayers asks of Archicad per new layer, without the command: a look-up by name that
// finds none, then the creation with the (empty) definition the command hands over, released after.
void CreateLayersDirectly (size_t count)
{
	for (size_t i = 0; i < count; ++i) {
		GS::UniString name (("New Layer " + std::to_string (i)).c_str ());
		API_Attribute layer {};
		layer.header.typeID = API_LayerID;
		layer.header.uniStringNamePtr = &name;
		if (ACAPI_Attribute_Get (&layer) == NoError)
			std::abort ();
		if (i % 2 == 0)
			layer.header.flags |= APILay_Hidden;
		API_AttributeDef definition {};
		const GSErrCode err = ACAPI_Attribute_Create (&layer, &definition, 0, GS::UniString ());
		ACAPI_DisposeAttrDefsHdls (&definition);
		if (err != NoError)
			std::abort ();
	}
}

void BenchCreateLayers ()
{
	std::printf ("CreateLayers of new layers in one request vs the same ACAPI_Attribute_Create loop without the command\n");
	double perLayerFirst = 0;
	for (size_t count : { size_t (1000), size_t (10000) }) {
		nlohmann::json items = nlohmann::json::array ();
		for (size_t i = 0; i < count; ++i)
			items.push_back ({ { "name", "New Layer " + std::to_string (i) }, { "isHidden", i % 2 == 0 } });
		const nlohmann::json parameters = { { "layerDataArray", std::move (items) } };
		const std::function<void ()> reset = [] { MakeLayerProject (10); };
		reset ();
		const nlohmann::json answer = nlohmann::json::parse (ExecuteRequest ("CreateLayers", parameters));
		const nlohmann::json& created = answer["result"]["addOnCommandResponse"]["attributeIds"];
		if (created.size () != count || !created.back ().contains ("attributeId")) {
			std::fprintf (stderr, "CreateLayers answered %s\n", created.back ().dump ().c_str ());
			std::exit (1);
		}
		const int runs = count < 10000 ? 21 : 7;
		reset ();
		const double baseline = MedianSecondsWithReset (runs, [&] { CreateLayersDirectly (count); }, reset);
		// The request text is the client's work, made once as the other benchmarks make it.
		const std::string request = RequestText ("CreateLayers", parameters);
		const double command = MedianSecondsWithReset (runs, [&] { acstub::HandleJsonRequest (request); }, reset);
		const double ratio = command / baseline;
		std::printf ("  %zu layers: baseline %.3f ms, command %.3f ms, ratio %.2f (goal <= 2.0)%s\n", count, baseline * 1e3, command * 1e3, ratio,
					 ratio <= 2.0 ? "" : "  OVER");
		const double perLayer = command / double (count);
		if (perLayerFirst == 0) {
			perLayerFirst = perLayer;
		} else {
			const double growth = perLayer / perLayerFirst;
			std::printf ("  cost per layer, 10k over 1k: %.2f (goal <= 1.2)%s\n", growth, growth <= 1.2 ? "" : "  OVER");
		}
	}
}

}

int main ()
{
	acstub::ResetStandIn ();
	acstub::SetCallRecording (false);
	acstub::SetDataFolder ((std::filesystem::temp_directory_path () / "orvak-attributes-bench-data").string ());
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	acstub::AddOnEntryPoints module = acstub::LoadAddOnModule (ORVAK_ADDON_MODULE);
	acstub::StartAddOn (module);

	std::printf ("GetAttributesByType of every layer vs the same Archicad calls and the JSON library building the same headers\n");
	const nlohmann::json parameters = { { "attributeType", "Layer" } };
	// Seconds per attribute of the command, the baseline and the JSON library alone.
	struct Costs {
		double command = 0;
		double baseline = 0;
		double library = 0;
	};
	Costs perAttributeFirst;
	for (size_t count : { size_t (1000), size_t (10000) }) {
		MakeLayerProject (count);
		const nlohmann::json answer = nlohmann::json::parse (ExecuteRequest ("GetAttributesByType", parameters));
		const size_t listed = answer["result"]["addOnCommandResponse"]["attributes"].size ();
		if (listed < count) {
			std::fprintf (stderr, "GetAttributesByType listed %zu of %zu layers\n", listed, count);
			return 1;
		}
		const int runs = count < 10000 ? 31 : 11;
		// The calls the command must make are timed in the baseline too: a 10k listing hands out
		// 14 MB of records, which the JSON library alone from values read once never pays.
		const double baseline = MedianSeconds (runs, [] {
			if (BuildHeadersWithJsonLibrary (ReadHeaders ()).empty ())
				std::abort ();
		});
		const std::vector<HeaderValues> headers = ReadHeaders ();
		const double library = MedianSeconds (runs, [&] {
			if (BuildHeadersWithJsonLibrary (headers).empty ())
				std::abort ();
		});
		const double reads = MedianSeconds (runs, [] { ReadHeaders (); });
		const std::string request = RequestText ("GetAttributesByType", parameters);
		const double command = MedianSeconds (runs, [&] { acstub::HandleJsonRequest (request); });
		const double ratio = command / baseline;
		std::printf ("  %zu layers: baseline %.3f ms, command %.3f ms, ratio %.2f (goal <= 2.0)%s; the JSON library alone from values "
					 "read once %.3f ms, ratio %.2f; the stand-in's reads alone %.3f ms\n",
					 listed, baseline * 1e3, command * 1e3, ratio, ratio <= 2.0 ? "" : "  OVER", library * 1e3, command / library, reads * 1e3);
		const Costs perAttribute { command / double (listed), baseline / double (listed), library / double (listed) };
		if (perAttributeFirst.command == 0) {
			perAttributeFirst = perAttribute;
		} else {
			const double growth = perAttribute.command / perAttributeFirst.command;
			const double baselineGrowth = perAttribute.baseline / perAttributeFirst.baseline;
			std::printf ("  cost per attribute, 10k over 1k: %.2f, the baseline's own %.2f (goal: linear as the baseline is)%s; "
						 "the JSON library alone %.2f\n",
						 growth, baselineGrowth, growth <= std::max (1.2, baselineGrowth) ? "" : "  OVER", perAttribute.library / perAttributeFirst.library);
		}
	}

	BenchCreateLayers ();

	acstub::StopAddOn ();
	acstub::UnloadAddOnModule (module);
	return 0;
}
