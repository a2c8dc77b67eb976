/*
 * Keeps one process-wide Servicios, its pointers null until the program fills them.
 */
#include "platform/plataforma.h"

namespace trazel::plataforma {

Servicios& Actuales()
{
    static Servicios servicios;
    return servicios;
}

} // namespace trazel::plataforma
