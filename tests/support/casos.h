#pragma once
#include "residence/caso.h"
#include "support/core_test_support.h"

#include <filesystem>
#include <string>
#include <vector>

// The reference cases: one folder per case under tests/cases/<kind>/ (the
// kind of design, "dwelling", "building", ...), each with design.tz1, an
// optional sistema/ folder, an optional lang.txt ("1" or "2"), a README
// naming where its figures come from, and either the files `trazel-case`
// must write (under their own names) or warning.txt with the warning it
// must give.
namespace trazel::prueba {

std::filesystem::path CarpetaCasos(const std::string& tipo);
// The case folders of one kind, in name order.
std::vector<std::filesystem::path> Casos(const std::string& tipo);
// Every case folder of every kind.
std::vector<std::filesystem::path> TodosLosCasos();

// The options trazel-case gets for a case, writing into `salida`.
OpcionesCaso OpcionesDe(const std::filesystem::path& caso, const std::filesystem::path& salida);

// The names of the files a case expects, in name order: every file of its
// folder but design.tz1, lang.txt, warning.txt and the README.
std::vector<std::string> ArchivosEsperados(const std::filesystem::path& caso);

std::string SinFinDeLinea(std::string s);

// A run's message as a case's warning.txt writes it: a run names a table of
// the case's sistema folder by its path, which differs from one checkout to
// the next, so the case writes "\sistema\" for that folder.
std::string MensajeComoEnCaso(std::string mensaje, const std::filesystem::path& caso);

#if defined(TRAZEL_CASE_EXE) && !defined(_WIN32)
// Runs the trazel-case program as a user would; its exit code, and what it
// printed on standard error into `errores` when one is given.
int EjecutarTrazelCase(const std::vector<std::string>& argumentos, std::string* errores = nullptr);
#endif

} // namespace trazel::prueba
