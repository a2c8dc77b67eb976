// The version reader of Windows executables, over any bytes: a damaged or
// hostile file is "not available", and nothing of it is left for the next file.
#include "apoyo.h"
#include "update/version_archivo.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    using namespace trazel;
    CFileVersionInfo v;
    v.LeerBytes(fuzz::Bytes(datos, n));
    v.LeerBytes({});
    if (v.Available() || !v.FileVersion().empty() || !v.CompanyName().empty() || !v.VerFile().empty())
        std::abort();
    return 0;
}
