#pragma once

#include <functional>
#include <map>
#include <opencv2/core.hpp>
#include <string>
#include <vector>

// A flatbed scanner through SANE (libsane): the devices it finds, and one scan of the glass at
// the resolution asked for, with progress and a way to cancel. One call at a time.
class TSaneScanner {
public:
    struct TDevice {
        std::string name;  // what --scanner takes: "genesys:libusb:001:004"
        std::string vendor;
        std::string model;
        std::string type;
    };
    // False with the reason when SANE cannot be started.
    static bool Devices(std::vector<TDevice>& devices, std::string& error);

    enum class TResult { Ok, Cancelled, Failed };
    // progress gets the share done so far (0..1) and returns false to cancel the scan. options:
    // further backend options by name ("source" = "Flatbed"); a value "yes"/"no" sets a switch.
    static TResult Scan(const std::string& device, int dpi,
                        const std::map<std::string, std::string>& options,
                        const std::function<bool(double)>& progress, cv::Mat& image,
                        std::string& error);
};
