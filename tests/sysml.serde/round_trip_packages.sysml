// Nested packages and definitions: what the JSON writer spine writes whole.
package Outer {
    package Inner {
        part def Engine;
        port def Fuel;
    }
    attribute def Mass;
}
