// The machine's serial ports from udev, by way of QSerialPortInfo, under their stable names where udev
// gives them one.
#pragma once

#include "link/PortList.h"

#include <QString>

namespace sorvan {

// One serial port as the system lists it.
struct SerialDevice {
    QString location;    // the device's path, such as /dev/ttyUSB0
    QString description; // what the device says it is; may be empty
};

// The pairs for a list of devices. A device that a link in <devRoot>/serial/by-id points to is named by
// that link (the first in name order when there are several), which stays the same whichever order
// adapters are plugged in; another device is named by its path, or by its name alone when it lies in
// devRoot itself ("ttyS0"). The device name is "\Device\" + the description, so an entry reads
// "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1-if00-port0 - FT232R USB UART", and a port without a
// description is its name alone. Bluetooth serial ports (rfcomm) are of the Bluetooth kind, which the port
// search skips, and read "Bluetooth" when they say nothing of themselves. No device at all is no list:
// there are no ports to search.
std::optional<std::vector<PortPair>> PortPairsOf(const std::vector<SerialDevice>& devices,
                                                 const QString& devRoot = QStringLiteral("/dev"));

// The serial ports QSerialPortInfo lists.
std::vector<SerialDevice> SystemSerialDevices();

class SystemPortPairSource final : public PortPairSource {
public:
    // devRoot: the device folder whose serial/by-id links name the ports.
    explicit SystemPortPairSource(QString devRoot = QStringLiteral("/dev")) : devRoot_(std::move(devRoot)) {}
    std::optional<std::vector<PortPair>> Pairs() const override;

private:
    QString devRoot_;
};

} // namespace sorvan
