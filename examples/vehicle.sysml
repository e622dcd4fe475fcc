package Vehicle {
    part def Engine {
        attribute power : Real;
    }
    part def Car {
        part engine : Engine;
    }
}
