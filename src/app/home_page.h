// The address the first tab opens, compiled in.
#pragma once

extern const char* const kHomePageAddress;
