#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace trazel::plataforma {

// The process itself and the programs it starts.
class IProcesos {
public:
    virtual ~IProcesos() = default;

    // Ends the program: no question, no further window event of ours. The
    // caller returns at once after asking for it; the platform unwinds.
    virtual void Terminar(int codigo = 0) = 0;
    // True once Terminar has been asked for.
    virtual bool Terminando() const = 0;

    // The command line's argument text: everything after the program's own
    // name, arguments joined by one blank; empty when there is none.
    virtual std::string ArgumentosLinea() const = 0;

    // Starts a program from a command line, maximized with the focus; the
    // process identifier, or 0 when it could not be started.
    virtual long long Lanzar(const std::string& lineaComando) = 0;
    // Starts the program file `programa` with these arguments, each handed
    // over as it is: no command line is split, so blanks and quotes in a path
    // are plain characters. The process identifier, or 0 when it could not
    // be started.
    virtual long long LanzarPrograma(const std::filesystem::path& programa,
                                     const std::vector<std::string>& argumentos) = 0;
    // The desktop's default action on an address (a web page, a document).
    virtual bool AbrirDireccion(const std::string& direccion) = 0;
};

} // namespace trazel::plataforma
