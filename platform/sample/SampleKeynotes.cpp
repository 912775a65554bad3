// Two keynote folders with their items, made through the keynote interface as a person makes them
// in the Keynote Manager.
#include "SampleParts.hpp"

#include "ACAPI/APIUndo.hpp"
#include "ACAPI/Keynote.hpp"
#include "GSRoot/Guid.hpp"

#include <stdexcept>

namespace {

using namespace ACAPI::Keynote;

// The sample is built from known calls: one that fails is a fault of the builder.
template <typename T>
T Must (ACAPI::Result<T> result)
{
	if (result.IsErr ())
		throw std::runtime_error ("the sample's keynotes: " + result.UnwrapErr ().text.ToUTF8 ());
	return std::move (result).Unwrap ();
}

void Must (const ACAPI::Result<void>& result)
{
	if (result.IsErr ())
		throw std::runtime_error ("the sample's keynotes: " + result.UnwrapErr ().text.ToUTF8 ());
}

void AddItem (const KeynoteFolder& folder, const char* key, const char* title, const char* description, const char* reference)
{
	const KeynoteItem item = Must (folder.AddItem (key));
	Must (item.SetTitle (title));
	Must (item.SetDescription (description));
	Must (item.SetReference (reference));
}

}

void AddSampleKeynotes ()
{
	// The keynotes' guids do not depend on what the builders before made.
	GS::Guid::SeedGenerator (0x4B45594E4F544553ull);
	const GSErrCode err = ACAPI_CallUndoableCommand ("Sample Keynotes", [] () -> GSErrCode {
		const KeynoteManager manager = Must (KeynoteManager::Create (ACAPI_GetToken ()));
		const KeynoteFolder root = Must (manager.GetRootFolder ());
		const KeynoteFolder concrete = Must (root.AddSubFolder ("03", "Concrete"));
		Must (concrete.SetReference ("Section 03 00 00"));
		AddItem (concrete, "03.10", "Cast-in-place concrete", "C30/37, exposure class XC4", "Section 03 30 00");
		AddItem (concrete, "03.20", "Precast lintel", "Reinforced precast concrete lintel", "Section 03 40 00");
		const KeynoteFolder finishes = Must (root.AddSubFolder ("09", "Finishes"));
		Must (finishes.SetReference ("Section 09 00 00"));
		AddItem (finishes, "09.10", "Gypsum board", "12.5 mm gypsum board on metal studs", "Section 09 21 16");
		AddItem (finishes, "09.20", "Ceramic tiles", "300 x 300 mm floor tiles, thin-set", "Section 09 30 13");
		return NoError;
	});
	if (err != NoError)
		throw std::runtime_error ("the sample's keynotes could not be made");
}
