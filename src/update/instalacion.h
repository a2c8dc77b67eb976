#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace trazel::actualizacion {

// Installing an edition replaces the program file itself, so that the next
// start runs the new edition. Two names beside the installed program are the
// update's own: the new edition while it is being written, and the replaced
// program, kept until the new edition has started.
std::filesystem::path RutaProgramaNuevo(const std::filesystem::path& instalado);
std::filesystem::path RutaProgramaAnterior(const std::filesystem::path& instalado);

// The file an installed path stands for: a link is followed to the program
// it names, so the link stays as the user made it.
std::filesystem::path ProgramaInstalado(const std::filesystem::path& ejecutable);

// Why the installed program was not replaced.
struct FalloReemplazo {
    std::string motivo;  // for the record
    // A folder (or anything but a file or a link) under one of the update's
    // own names beside the program: the user's, so it is not deleted, and
    // the install cannot go ahead. Empty when the failure is another.
    std::filesystem::path estorbo;
};

// Puts the program `verificado` in place of `instalado`: written beside it,
// flushed to the disk, made executable (with the installed program's
// permissions, and at least its owner's), then renamed over it, so the
// installed path names the old program or the new one, never a partial
// file. The replaced program is kept at RutaProgramaAnterior. Nothing when
// done; otherwise why not, and nothing was changed: `instalado` is as it was
// and `verificado` is still there.
std::optional<FalloReemplazo> ReemplazarPrograma(const std::filesystem::path& verificado,
                                                 const std::filesystem::path& instalado);

// Puts the kept program back in place of the new edition (the new edition
// could not be started); false when there was none to put back or it failed.
bool RestaurarProgramaAnterior(const std::filesystem::path& instalado);

// The new edition, once it runs, no longer needs the program it replaced:
// called at every start with the running program's own path. Only a plain
// file is deleted; a link or a folder of that name is not the update's.
void BorrarProgramaAnterior(const std::filesystem::path& ejecutable);

} // namespace trazel::actualizacion
