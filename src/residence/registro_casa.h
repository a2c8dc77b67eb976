#pragma once

namespace trazel {

// Makes the residence a design kind the shell can open, save and hand over.
void RegistrarDisenoCasa();

} // namespace trazel
