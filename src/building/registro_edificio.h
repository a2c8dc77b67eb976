#pragma once

namespace trazel {

// Makes the building a design kind the shell can check, open, save and hand
// over: its design file is read and checked whole before anything changes.
void RegistrarDisenoEdificio();

} // namespace trazel
