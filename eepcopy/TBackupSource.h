#pragma once

#include <string>

// Whose a backup is: kept beside bkupdata.eep (which stays the bare 60 bytes), so a backup that
// is about to be replaced or restored can be named to the technician. One "key=value" line each.
struct TBackupSource {
    std::string model;   // "Corvel Photo T500" or "Corvel Photo T510"
    std::string usbId;   // empty when the printer held no valid USB ID
    std::string headId;  // empty when the printer held no valid head ID
    std::string time;    // local time of the backup, "2004-07-03 14:45:10"
    std::string digest;  // SHA-256 of the backup's bytes: a source belongs to that backup only

    std::string Format() const;
    // False when the text holds no model or no digest (not a source file of ours).
    static bool Parse(const std::string& text, TBackupSource& source);

    // "Corvel Photo T510, USB ID 0123456789ABCDEFGH, head ID 12345678ABCDUK4, backed up on
    // 2004-07-03 14:45:10", with "no valid ..." for an identity it lacks.
    std::string Describe() const;
};
