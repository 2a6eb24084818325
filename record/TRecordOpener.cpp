/*
 * Picks the shop's record or the bench's own SQLite file from the loaded configuration, and hands
 * the caller ownership of a record that already knows its bench and technician. Configuration
 * problems become notices on the record and do not stop it from opening.
 */
#include "record/TRecordOpener.h"

#include "record/TRecordConfig.h"
#include "record/TShopRecord.h"
#include "record/TSqliteRecord.h"

std::unique_ptr<TServiceRecord> TRecordOpener::Open(TClock& clock) {
    const TRecordConfig config = TRecordConfig::Load();
    // The error is tested first because config.record still holds the refused string when error is
    // set.
    if (config.error.empty() && !config.record.empty()) {
        auto shop =
            std::make_unique<TShopRecord>(TSqliteRecord::DefaultPath(), config.record, clock);
        shop->SetBench(config.bench, config.technician);
        if (!config.warning.empty()) {
            shop->Local().AddNotice(config.warning + ".");
        }
        return shop;
    }
    auto local = std::make_unique<TSqliteRecord>(TSqliteRecord::DefaultPath(), clock);
    local->SetBench(config.bench, config.technician);
    if (!config.warning.empty()) {
        local->AddNotice(config.warning + ".");
    }
    if (!config.error.empty()) {
        local->AddNotice("The shop's service record is not used: " + config.error +
                         "; this bench keeps its own.");
    }
    return local;
}
