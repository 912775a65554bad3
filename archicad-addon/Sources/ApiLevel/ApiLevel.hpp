// The Archicad API level of this build: the one thing the two modules compile differently.
#pragma once

// 30 in OrvakAddOn-AC30, 29 in OrvakAddOn-AC29; fixed when the module is built.
int BuildArchicadVersion ();
