#pragma once

// One constant per file of the program folder, with the case start-up writes,
// so every reader names a file the same way on a case-sensitive file system.
namespace trazel::archivos {

inline constexpr const char* kTmp = "\\tmp";
// Written in "tmp" when the program makes it: only a marked "tmp" is emptied.
inline constexpr const char* kMarcaTmp = "\\tmp\\.trazel";
inline constexpr const char* kSistema = "\\sistema";
inline constexpr const char* kBloqueo = "\\~trazel¹.fx§";
inline constexpr const char* kSonidoInicio = "\\intro.WAV";
inline constexpr const char* kAyuda = "\\TRAZEL V1.HLP";
inline constexpr const char* kAyudaIndice = "\\Trazel V1.cnt";
inline constexpr const char* kPrograma = "\\trazel.exe";
inline constexpr const char* kCarpetaActualizacion = "\\TzWEBAct";

// Engineering tables, presets and the active-preset pointer.
inline constexpr const char* kConductores = "\\sistema\\Conductor.amp";
inline constexpr const char* kCargaGeneral = "\\sistema\\carga_gen.bak";
inline constexpr const char* kBreakers = "\\sistema\\tipo_bk.bak";
inline constexpr const char* kPaneles = "\\sistema\\paneles.bak";
inline constexpr const char* kTierra = "\\sistema\\tierra.bak";
inline constexpr const char* kDemandaSecadoras = "\\sistema\\f_dem_1.bak";
inline constexpr const char* kResistencias = "\\sistema\\resist.bak";
inline constexpr const char* kVisorNec = "\\sistema\\nec_loc.bak";
inline constexpr const char* kPresetNec96 = "\\sistema\\nec96.set";
inline constexpr const char* kPresetPersonal = "\\sistema\\personal.set";
inline constexpr const char* kPresetActivo = "\\sistema\\nomsetup.bak";

// Scratch files of tmp.
inline constexpr const char* kInstantanea = "\\tmp\\tmpSET.tm$";
inline constexpr const char* kExpansion = "\\tmp\\expans.tm$";
inline constexpr const char* kTipo = "\\tmp\\tipo.tm$";
inline constexpr const char* kPotencia = "\\tmp\\potencia.tm$";
inline constexpr const char* kVoltaje = "\\tmp\\voltaje.tm$";
inline constexpr const char* kAmperio = "\\tmp\\amperio.tm$";
inline constexpr const char* kMotRamal = "\\tmp\\motramal.tm$";
inline constexpr const char* kMotPrin = "\\tmp\\motprin.tm$";
inline constexpr const char* kFutil = "\\tmp\\futil.tm$";
inline constexpr const char* kFedif = "\\tmp\\fedif.tm$";
inline constexpr const char* kFedifT = "\\tmp\\fedif_t.tm$";
inline constexpr const char* kNTorre = "\\tmp\\n_torre.tm$";
inline constexpr const char* kNEdif = "\\tmp\\n_edif.tm$";
inline constexpr const char* kResuelto = "\\tmp\\resuelto.tm$";
inline constexpr const char* kCabTierra = "\\tmp\\cab_tierra.tm$";
inline constexpr const char* kPot120V = "\\tmp\\pot120V.tm$";
inline constexpr const char* kRealNum = "\\tmp\\realnum.tm$";
inline constexpr const char* kTmpTm = "\\tmp\\tmp.tm$";
inline constexpr const char* kConversion = "\\tmp\\tmp$$$.tmp";
inline constexpr const char* kNormalizador = "\\tmp\\msgboxT.tmp";
inline constexpr const char* kPruebaDecimal = "\\tmp\\borrame.tm$";
inline constexpr const char* kRespaldoCargaGeneral = "\\tmp\\tmpp.tmp";
inline constexpr const char* kPaqueteTemporal = "\\tmp\\TMP_Sist.tm&";
inline constexpr const char* kRespEdificio = "\\tmp\\resp_edi.tm$";
inline constexpr const char* kCabTierraTorre = "\\tmp\\cab_tierraT.tm$";
inline constexpr const char* kCabTierraEdificio = "\\tmp\\cab_tierraE.tm$";
inline constexpr const char* kXxTmp = "\\tmp\\xxtmp.tm$";

// Tables entered from the NEC text: the pasted text of each table and the
// characters the user asked to leave out.
inline constexpr const char* kPegadoConductores = "\\tmp\\calibres.txt";
inline constexpr const char* kPegadoBreakers = "\\tmp\\breaker.txt";
inline constexpr const char* kPegadoSecadoras = "\\tmp\\f_dem_1.txt";
inline constexpr const char* kPegadoResistencias = "\\tmp\\resist.txt";
inline constexpr const char* kPegadoTierra = "\\tmp\\tierra.txt";
inline constexpr const char* kIndeseados = "\\tmp\\tmpp.tm$";

// Every scratch file above: emptying "tmp" deletes these and nothing else,
// so a file a user keeps there (a design saved into it) is never lost.
inline constexpr const char* kArchivosTmp[] = {
    kInstantanea, kExpansion, kTipo, kPotencia, kVoltaje, kAmperio, kMotRamal, kMotPrin, kFutil, kFedif,
    kFedifT, kNTorre, kNEdif, kResuelto, kCabTierra, kPot120V, kRealNum, kTmpTm, kConversion, kNormalizador,
    kPruebaDecimal, kRespaldoCargaGeneral, kPaqueteTemporal, kRespEdificio, kCabTierraTorre,
    kCabTierraEdificio, kXxTmp, kPegadoConductores, kPegadoBreakers, kPegadoSecadoras, kPegadoResistencias,
    kPegadoTierra, kIndeseados
};

} // namespace trazel::archivos
