#include "shell/traspaso.h"

#include "common/error.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "shell/arranque.h"

#include <system_error>

namespace fs = std::filesystem;

namespace trazel {

bool CambiaTipoDiseno(const EstadoDiseno& estado, ModoDiseno tipo) { return estado.ModoEdificio != tipo; }

void PrepararVentanaDiseno(Sesion& s, ModoDiseno tipo)
{
    s.PedirVaciarLista();
    if (CambiaTipoDiseno(s, tipo)) {
        EmpezarDisenoNuevo(s.RutaPrograma);
        VaciarRegistrosDiseno(s.RutaPrograma);
        s.NumAparatos = 0;
        s.ModoEdificio = tipo;
        // The design file in use holds the other kind: saving this design over
        // it would destroy that one.
        s.ArchivoActual.clear();
    } else if (s.NumAparatos >= 1) {
        s.NumAparatos += 1;
        s.AparatosCerrados = true;
        s.NoVaciarLista();
    }
    if (s.ArchivoActual.empty()) {
        s.GuardarComoHabilitado = true;
        s.GuardarHabilitado = false;
    }
}

bool HayDisenoParaGuardar(const Sesion& s)
{
    if (s.SinDatosGuardar) return false;
    if (s.ModoEdificio != kTipoCasa && s.ModoEdificio != kTipoEdificio) return false;
    const fs::path instantanea = RutaReal(s.RutaPrograma, archivos::kInstantanea);
    std::error_code ec;
    if (!fs::is_regular_file(instantanea, ec)) return false;
    try {
        LectorLineas lector(instantanea);
        return LeerCabeceraDiseno(lector).deTrazel;
    } catch (const Error&) {
        return false;
    }
}

void ActivacionPrincipal(Sesion& s)
{
    // The commands follow what there is to save: a design window left with
    // appliances wrote a snapshot, one left empty did not, and a new design
    // has none yet however its flags stand.
    s.GuardarComoHabilitado = HayDisenoParaGuardar(s);
    s.GuardarHabilitado = s.GuardarComoHabilitado && !s.ArchivoActual.empty();

    s.AparatosCerrados = true;
    // A new design asked for stays asked for until a design window has reset
    // its inputs: the question "&Nuevo" asks first closes a message box, and
    // the activation that follows must not cancel the request it precedes.
    s.TerminarApertura();
    // A design file handed over and never read (its window could not be
    // shown) is closed here: nobody is left to read it.
    s.ArchivoDisenoAbierto.reset();
}

std::string TituloPrincipal(const EstadoDiseno& s)
{
    if (s.ArchivoActual.empty()) return "Trazel V1.0 ";
    return "Trazel V1.0 (" + s.ArchivoActual + ")";
}

void NuevoDiseno(Sesion& s)
{
    VaciarTmp(s.RutaPrograma);
    EmpezarDisenoNuevo(s.RutaPrograma);
    s.NumAparatos = 0;
    s.ArchivoActual.clear();
    s.GuardarHabilitado = false;
    s.GuardarComoHabilitado = false;
    s.AparatosCerrados = false;
    s.Pendiente = AccionPendiente::DisenoNuevo;
    s.CaracteresPerdidosInstantanea = 0;
    // A new building never inherits the towers of the last one.
    s.NumTorres = Fijo::DesdeCrudo(Fijo::kEscala);
    s.DistanciaTorres.assign(2, Fijo());
}

} // namespace trazel
