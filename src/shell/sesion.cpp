/*
 * Gives every caller the same Sesion, a function-local static built on the first call.
 */
#include "shell/sesion.h"

namespace trazel {

Sesion& SesionActual()
{
    static Sesion sesion;
    return sesion;
}

} // namespace trazel
