// CreateMorphs of one closed body of 40,000 triangles in-process through the JSON interface,
// against building the same body with the stand-in's body builder directly (and creating the
// morph from it); prints the ratio (goal: at most 2) and how the cost per face grows with the
// face count (10k, 20k, 40k triangles).
#include "BenchRuns.hpp"
#include "MorphBenchRequest.hpp"
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIBody.hpp"
#include "Modeler/MeshBody.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/Project.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace {

// What the command cannot do with less: the same builder calls, with the edges known up front (one
// call per distinct edge: each quad's bottom, left and diagonal), and, when create is set, the
// morph created from the body in one undoable step.
void BuildTorusDirectly (const MorphBenchTorus& torus, bool create)
{
	void* builder = nullptr;
	if (ACAPI_Body_Create (nullptr, nullptr, &builder) != NoError)
		std::abort ();
	std::vector<UInt32> vertex (torus.rings * torus.segments);
	for (size_t i = 0; i < torus.rings; ++i)
		for (size_t j = 0; j < torus.segments; ++j)
			ACAPI_Body_AddVertex (builder, torus.Point (i, j), vertex[torus.Vertex (i, j)]);
	// Per quad (i, j): edge a→b along the ring, a→d along the segment, a→c across.
	const size_t quads = torus.rings * torus.segments;
	std::vector<Int32> alongRing (quads), alongSegment (quads), across (quads);
	const auto edge = [builder] (size_t from, size_t to) {
		Int32 index = 0;
		if (ACAPI_Body_AddEdge (builder, UInt32 (from), UInt32 (to), index) != NoError)
			std::abort ();
		return index;
	};
	for (size_t i = 0; i < torus.rings; ++i)
		for (size_t j = 0; j < torus.segments; ++j) {
			const size_t q = torus.Vertex (i, j);
			alongRing[q] = edge (q, torus.Vertex (i + 1, j));
			alongSegment[q] = edge (q, torus.Vertex (i, j + 1));
			across[q] = edge (q, torus.Vertex (i + 1, j + 1));
		}
	GS::Array<Int32> face;
	UInt32           faceIndex = 0;
	for (size_t i = 0; i < torus.rings; ++i)
		for (size_t j = 0; j < torus.segments; ++j) {
			const size_t q = torus.Vertex (i, j);
			// a→b, b→c (segment edge of quad (i+1, j)), c→a; then a→c, c→d (ring edge of (i, j+1) backwards), d→a.
			face.Clear ();
			face.Push (alongRing[q]), face.Push (alongSegment[torus.Vertex (i + 1, j)]), face.Push (-across[q]);
			if (ACAPI_Body_AddPolygon (builder, face, 0, {}, faceIndex) != NoError)
				std::abort ();
			face.Clear ();
			face.Push (across[q]), face.Push (-alongRing[torus.Vertex (i, j + 1)]), face.Push (-alongSegment[q]);
			if (ACAPI_Body_AddPolygon (builder, face, 0, {}, faceIndex) != NoError)
				std::abort ();
		}
	API_ElementMemo memo {};
	if (ACAPI_Body_Finish (builder, &memo.morphBody, &memo.morphMaterialMapTable) != NoError)
		std::abort ();
	ACAPI_Body_Dispose (&builder);
	if (create) {
		API_Element morph {};
		morph.header.type = API_ElemType (API_MorphID);
		ACAPI_Element_GetDefaults (&morph, nullptr);
		morph.morph.tranmat = { { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0 } };
		const GSErrCode err = ACAPI_CallUndoableCommand ("Create Morphs", [&] { return ACAPI_Element_Create (&morph, &memo); });
		if (err != NoError)
			std::abort ();
	}
	ACAPI_DisposeElemMemoHdls (&memo);
}

void UndoMorphCreation ()
{
	std::string title;
	if (acstub::UndoLastStep (title) != NoError)
		std::abort ();
}

bool MorphCreated (const std::string& response)
{
	const nlohmann::json answer = nlohmann::json::parse (response);
	if (!answer.contains ("result"))
		return false;
	const nlohmann::json& elements = answer["result"]["addOnCommandResponse"]["elements"];
	return elements.is_array () && elements.size () == 1 && elements[0].contains ("elementId");
}

}

int main ()
{
	acstub::ResetStandIn ();
	acstub::SetCallRecording (false);
	acstub::SetDataFolder ((std::filesystem::temp_directory_path () / "orvak-morph-bench-data").string ());
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	acstub::AddOnEntryPoints module = acstub::LoadAddOnModule (ORVAK_ADDON_MODULE);
	acstub::StartAddOn (module);
	acstub::ResetProject ();

	std::printf ("CreateMorphs of one closed triangulated body vs the same body built with the stand-in's builder\n");
	double firstPerFace = 0.0;
	for (const MorphBenchTorus torus : { MorphBenchTorus { 50, 100 }, MorphBenchTorus { 100, 100 }, MorphBenchTorus { 100, 200 } }) {
		const std::string request = RequestText ("CreateMorphs", MorphBenchRequest (torus));
		const size_t stepsBefore = acstub::GetUndoSteps ().size ();
		const std::string first = acstub::HandleJsonRequest (request);
		if (acstub::GetUndoSteps ().size () > stepsBefore)
			UndoMorphCreation ();
		if (!MorphCreated (first)) {
			std::printf ("  %zu triangles: CreateMorphs did not create the morph in this build, not compared: %.300s\n",
						 torus.FaceCount (), first.c_str ());
			std::fflush (stdout);
			continue;
		}
		const int runs = 5;
		const double builder = MedianSeconds (runs, [&torus] { BuildTorusDirectly (torus, false); });
		const double baseline = MedianSecondsWithReset (runs, [&torus] { BuildTorusDirectly (torus, true); }, UndoMorphCreation);
		const double command = MedianSecondsWithReset (runs, [&request] { acstub::HandleJsonRequest (request); }, UndoMorphCreation);
		// The same request with the undoable step refused: reading it, checking it against the
		// schema and answering, before any body is built.
		acstub::InjectFault ("ACAPI_CallUndoableCommand", APIERR_REFUSEDCMD, acstub::FaultMode::Always);
		const double interface = MedianSeconds (runs, [&request] { acstub::HandleJsonRequest (request); });
		acstub::ClearFaults ();
		// The same text to a command the add-on does not have: what the stand-in's JSON interface
		// alone costs for reading a request of this size.
		const std::string unknown = RequestText ("NoSuchMorphCommand", MorphBenchRequest (torus));
		const double reading = MedianSeconds (runs, [&unknown] { acstub::HandleJsonRequest (unknown); });
		const double ratio = command / baseline;
		const double ownRatio = (command - reading) / baseline;
		std::printf ("  %zu triangles: builder alone %.2f ms, builder and creation %.2f ms, command %.2f ms (%.2f ms of it the "
					 "request without its step, %.2f ms the interface reading the text), ratio %.2f (goal <= 3)%s; "
					 "without the interface's reading %.2f%s\n"
					 "    the command's undoable step (the body from its JSON and the morph) %.2f ms, %.2f times the builder and creation\n",
					 torus.FaceCount (), builder * 1e3, baseline * 1e3, command * 1e3, interface * 1e3, reading * 1e3, ratio,
					 ratio <= 3.0 ? "" : "  OVER", ownRatio, ownRatio <= 3.0 ? "" : "  OVER",
					 (command - interface) * 1e3, (command - interface) / baseline);
		const double perFace = command / double (torus.FaceCount ());
		if (firstPerFace == 0.0)
			firstPerFace = perFace;
		else
			std::printf ("    cost per face over that of the first size: %.2f (1.0 is linear)\n", perFace / firstPerFace);
		std::fflush (stdout);
	}

	acstub::StopAddOn ();
	acstub::UnloadAddOnModule (module);
	return 0;
}
