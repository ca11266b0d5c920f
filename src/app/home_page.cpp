/*
 * Fixes the address from TESSALY_HOME_URL, which must expand to a string.
 */
#include "app/home_page.h"

const char* const kHomePageAddress = TESSALY_HOME_URL;
