/*
 * Replaces names with the port directory's current list and reports success.
 */
#include "platform/ports/TPortList.h"

#include "platform/ports/TPortDirectory.h"

bool TPortList::Enumerate(std::vector<std::string>& names) {
    names = TPortDirectory::Ports();
    return true;
}
