"""`Url`, the address classes, encoding options and file URLs."""

import copy
import pathlib

import pytest

from vorlan import core


def test_parts_of_a_url():
    url = core.Url("ftp://a/b?x=1&y")
    assert url.scheme_id == core.Scheme.Ftp
    assert url.host_type == core.HostType.Name
    assert url.is_path_absolute
    assert url.params() == [("x", "1"), ("y", None)]
    assert url.encoded_params == [("x", "1"), ("y", None)]
    assert (url.scheme, url.host, url.path, url.query) == ("ftp", "a", "/b", "x=1&y")


def test_empty_url():
    url = core.Url()
    assert not url and len(url) == 0
    assert url.scheme_id == core.Scheme.none
    assert url.host_type == core.HostType.none
    assert (url.scheme, url.host, url.port, url.fragment) == ("", "", "", "")


def test_modifiers_return_the_same_object():
    url = core.Url("http://example.com/")
    assert url.set_port_number(8080) is url
    assert (url.port, url.port_number) == ("8080", 8080)
    assert url.set_path("/a b").set_fragment("f") is url
    assert str(url) == "http://example.com:8080/a%20b#f"
    assert url.remove_port().remove_fragment() is url
    assert str(url) == "http://example.com/a%20b"


def test_equality_and_hash_follow_normalisation():
    a, b = core.Url("HTTP://example.com/x"), core.Url("http://example.com/x")
    assert a == b and not (a != b)
    assert hash(a) == hash(b)
    assert core.Url("http://example.com/y") != a
    assert a != "http://example.com/x"
    assert {a: 1}[b] == 1


def test_copies():
    url = core.Url("https://example.com/p")
    for made in (copy.copy(url), copy.deepcopy(url)):
        assert made is not url and made == url
    address = core.IPv4Address([10, 0, 0, 1])
    for made in (copy.copy(address), copy.deepcopy(address)):
        assert made is not address and made.to_bytes() == address.to_bytes()


def test_ipv4():
    address = core.IPv4Address([127, 0, 0, 1])
    assert address.is_loopback
    assert address.to_uint() == 2130706433 == int(address)
    assert str(address) == "127.0.0.1"
    assert core.IPv4Address(2130706433).to_bytes() == [127, 0, 0, 1]
    assert str(core.IPv4Address.broadcast()) == "255.255.255.255"
    assert core.IPv4Address().is_unspecified
    for bad in ([127, 0, 0], [256, 0, 0, 1], 2**32, -1):
        with pytest.raises(TypeError):
            core.IPv4Address(bad)


def test_ipv6():
    assert core.IPv6Address("::1").is_loopback
    assert core.IPv6Address.loopback().to_bytes() == [0] * 15 + [1]
    assert core.IPv6Address("::ffff:1.2.3.4").is_v4_mapped
    with pytest.raises(RuntimeError):
        core.IPv6Address("not an address")
    with pytest.raises(TypeError):
        core.IPv6Address([0] * 15)


def test_hosts():
    url = core.Url("http://[::1]:80/")
    assert url.host_type == core.HostType.IPv6
    assert url.host_ipv6_address.is_loopback
    assert url.host_ipv4_address.is_unspecified
    assert url.zone_id == "" and url.encoded_zone_id == ""
    # Boost 1.81 has no zone ids: the zone is read from the host text, and
    # a URL that carries one does not parse there.
    with pytest.raises(RuntimeError):
        core.Url("http://[fe80::1%25eth0]/")
    assert url.set_host_ipv4(core.IPv4Address([1, 2, 3, 4])) is url
    assert url.encoded_host == "1.2.3.4" and url.host_type == core.HostType.IPv4


def test_invalid_input():
    with pytest.raises(RuntimeError):
        core.Url("http://exa mple.com")
    with pytest.raises(RuntimeError):
        core.Url("http://é.com")
    url = core.Url("http://example.com/a")
    for setter in ("set_encoded_path", "set_encoded_query", "set_encoded_host", "set_encoded_fragment"):
        with pytest.raises(ValueError):
            getattr(url, setter)("bad%zz")
        assert str(url) == "http://example.com/a"
    with pytest.raises(TypeError):
        url.set_port_number(70000)
    with pytest.raises(TypeError):
        url.set_path(b"/x")
    with pytest.raises((ValueError, RuntimeError)):
        url.set_scheme_id(core.Scheme.Unknown)


def test_encoded_and_decoded_views():
    url = core.Url("http://u%20ser:p%40ss@example.com/a%2Fb?q=a+b#%41")
    assert url.user == "u ser" and url.encoded_user == "u%20ser"
    assert url.password == "p@ss"
    assert url.encoded_path == "/a%2Fb" and url.path == "/a/b"
    assert url.query == "q=a b"
    assert url.fragment == "A"
    assert url.set_encoded_query("k=%20v") is url
    assert url.params() == [("k", " v")]
    assert url.params(core.EncodingOpts(space_as_plus=True)) == [("k", " v")]


def test_encoding_opts():
    options = core.EncodingOpts()
    assert (options.space_as_plus, options.lower_case, options.disallow_null) == (False, False, False)
    options.lower_case = True
    assert options.lower_case


def test_file_urls(tmp_path):
    url = core.make_file_url("/tmp/a b/c.sysml")
    assert str(url) == "file:///tmp/a%20b/c.sysml"
    assert core.decode_path(url) == "/tmp/a b/c.sysml"
    from_path = core.make_file_url(pathlib.Path("/tmp/x.sysml"))
    assert str(from_path) == "file:///tmp/x.sysml"
    assert core.Url.__cpp_name__ == "boost::urls::url"
