import QtQuick
import Engine

/// The droplets of a bubble that pops.
Particles { pictures: ["bubble/bubble"]; burst: 14; size: 56; life: 0.7; gravity: 200; spin: 0 }
