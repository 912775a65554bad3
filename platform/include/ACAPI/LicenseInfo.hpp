// Object interfaces about the running product and its user: the product's version texts, the
// licensed domains, the CEIP id of a project file, and the signed-in Graphisoft ID.
#pragma once

#include "ACAPI/Result.hpp"
#include "ACAPI/UniqueID.hpp"
#include "GSRoot/HashSet.hpp"

namespace IO { class Location; }

namespace ACAPI {

namespace LicenseInfo {

class ProductVersionInfo {
public:
	GS::UniString GetProductFamilyId () const { return productFamilyId; }
	GS::UniString GetGSLanguageCode () const { return languageCode; }
	Int32         GetBuildNum () const { return buildNum; }
	GS::UniString GetProductName () const { return productName; }
	GS::UniString GetGSProductType () const { return productType; }
	GS::UniString GetAppVersionString () const { return versionString; }
	GS::UniString GetMainVersionString () const { return mainVersion; }
	GS::UniString GetUpdateVersionString () const { return updateVersion; }
	GS::UniString GetHotfixVersionString () const { return hotfixVersion; }

private:
	friend class LicenseInfoManager;
	GS::UniString productFamilyId, languageCode, productName, productType, versionString, mainVersion, updateVersion, hotfixVersion;
	Int32         buildNum = 0;
};

class LicenseInfoManager {
public:
	explicit LicenseInfoManager (const API_Token& token) : token (token) {}
	ProductVersionInfo GetProductVersionInfo () const;

private:
	API_Token token;
};

}

enum class Domain : Int32 {
	Architecture = 0,
	MEP          = 1
};

Result<bool> IsDomainAvailable (Domain domain);
// The project's id for the customer experience programme; an error for a location that holds no project.
Result<GS::UniString> GetCEIPProjectID (const IO::Location& projectLocation);

// The Graphisoft ID of the user signed in to Archicad.
class GSID {
public:
	explicit GSID (const API_Token& token) : token (token) {}
	Result<GS::UniString> GetUserId () const;
	Result<GS::HashSet<GS::UniString>> GetOrganizationIds () const;

private:
	API_Token token;
};

}
