// The shared schema definitions text, loaded once from the resources.
#include "Framework/SchemaDefinitions.hpp"

#include "ACAPI/ACAPinc.hpp"

namespace {

constexpr short SchemaDefinitionsResourceId = 32001;

}

GS::UniString GetResourceFileContent (short resourceId)
{
	GSHandle handle = RSLoadResource_ParamAdapter (MakeResType ("FILE"), ACAPI_GetOwnResModule (), resourceId, __FILE__, __LINE__);
	if (handle == nullptr) {
		// A module without its definitions still answers a valid, empty definitions object.
		ACAPI_WriteReport ("Orvak: the schema definitions resource %d could not be loaded.", false, Int32 (resourceId));
		return "{}";
	}
	GSSize size = BMGetHandleSize (handle);
	std::string bytes (*handle, size_t (size));
	BMKillHandle (&handle);
	return GS::UniString (bytes.c_str (), CC_Default);
}

const GS::UniString& GetCommonSchemaDefinitions ()
{
	static const GS::UniString definitions = GetResourceFileContent (SchemaDefinitionsResourceId);
	return definitions;
}
