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
        # One exception type for every URL error.
        with pytest.raises(RuntimeError):
            getattr(url, setter)("bad%zz")
        assert str(url) == "http://example.com/a"
    with pytest.raises(TypeError):
        url.set_port_number(70000)
    with pytest.raises(TypeError):
        url.set_path(b"/x")
    with pytest.raises(RuntimeError):
        url.set_scheme_id(core.Scheme.Unknown)


def test_encoded_and_decoded_views():
    url = core.Url("http://u%20ser:p%40ss@example.com/a%2Fb?q=a+b#%41")
    assert url.user == "u ser" and url.encoded_user == "u%20ser"
    assert url.password == "p@ss"
    assert url.encoded_path == "/a%2Fb" and url.path == "/a/b"
    # Decoded with every option off: "+" stays "+" (RFC 3986 has no
    # plus-as-space; forms get it through `params`).
    assert url.query == "q=a+b"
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


# ---------------------------------------------------------------------------
# The detailed cases: values, modification, addresses, file URLs


def test_identity_and_hash_follow_the_normalised_url():
    a, b = core.Url("FILE:///home/%7Euser"), core.Url("file:///home/~user")
    assert a == b and hash(a) == hash(b)
    assert (str(a), str(b)) == ("FILE:///home/%7Euser", "file:///home/~user")
    assert {a: 1}[b] == 1
    assert (core.Url() == 5) is False


def test_query_and_params():
    url = core.Url("s:/p?a=1&b&c=x+y")
    assert url.params() == [("a", "1"), ("b", None), ("c", "x+y")]
    assert url.params(core.EncodingOpts(True)) == [("a", "1"), ("b", None), ("c", "x y")]
    assert url.query == "a=1&b&c=x+y"
    assert core.Url("s:/p?a+b").query != core.Url("s:/p?a%20b").query


@pytest.mark.parametrize(
    "text, read, expected",
    [
        ("s://h:99999/", lambda u: (u.has_port, u.port, u.port_number), (True, "99999", 0)),
        ("s://h:8/", lambda u: u.port_number, 8),
        ("s://[::1]/", lambda u: (u.host_type, u.host, u.host_address, u.host_ipv4_address.to_uint()),
         (core.HostType.IPv6, "[::1]", "::1", 0)),
        ("s://h/%C3%A9", lambda u: u.path, "/é"),
    ],
)
def test_observers(text, read, expected):
    assert read(core.Url(text)) == expected


def test_bad_text():
    with pytest.raises(RuntimeError):
        core.Url("s://h/é")
    with pytest.raises(UnicodeDecodeError):
        core.Url("s://h/%FF").path
    with pytest.raises(TypeError):
        core.Url(None)
    url = core.Url("s://h/p")
    for call in (lambda: url.set_port("8a"), lambda: url.set_encoded_query("%")):
        with pytest.raises(RuntimeError):
            call()
        assert str(url) == "s://h/p"
    for call in (lambda: core.Url("s://h/\ud800"), lambda: url.set_path("\ud800"),
                 lambda: url.set_encoded_fragment("\udfff")):
        with pytest.raises(UnicodeEncodeError):
            call()
        assert str(url) == "s://h/p"
    with pytest.raises(TypeError):
        url.set_port_number(65536)

    class Text(str):
        pass

    assert str(core.Url(Text("s://h/q"))) == "s://h/q"
    assert str(url.set_path(Text("/r"))) == "s://h/r"


def test_modifiers_chain():
    url = core.Url()
    assert url.set_scheme("s").set_host("h").set_port_number(8) is url
    assert str(url) == "s://h:8"


def test_addresses():
    assert str(core.IPv4Address(2130706433)) == "127.0.0.1"
    assert core.IPv4Address.loopback().to_uint() == 2130706433
    assert core.IPv4Address([10, 0, 0, 1]).to_bytes() == [10, 0, 0, 1]

    class Index:
        def __index__(self):
            return 7

    assert str(core.IPv4Address((Index(), 0, 0, 1))) == "7.0.0.1"
    for bad in ((1, 2, 3), (1, 2, 3, 256), (1.0, 2, 3, 4), ("1", 2, 3, 4), "1234", (1, 2, 3, -1)):
        with pytest.raises(TypeError):
            core.IPv4Address(bad)
    assert str(core.IPv6Address.loopback()) == "::1" and str(core.IPv6Address()) == "::"
    mapped = core.IPv6Address("::ffff:1.2.3.4")
    assert str(mapped) == "::ffff:1.2.3.4" and mapped.is_v4_mapped
    assert core.IPv6Address([0] * 15 + [1]).is_loopback
    with pytest.raises(TypeError):
        core.IPv6Address([0] * 15 + [256])
    with pytest.raises(RuntimeError):
        core.IPv6Address("::g")
    with pytest.raises(TypeError):
        core.EncodingOpts(1)
    assert core.EncodingOpts(True).space_as_plus


@pytest.mark.parametrize("path", ["/tmp/a b/c.sysml", "/x/é/ü.kerml", "/", "/a%b"])
def test_decode_path_of_file_urls(path):
    assert core.decode_path(core.make_file_url(path)) == path


def test_decode_path_other_forms():
    assert core.decode_path(core.Url("file:///C:/a%20b")) == "C:/a b"
    assert core.decode_path(core.Url("s://h/p")) == "s://h/p"
    with pytest.raises(RuntimeError):
        core.decode_path(core.Url("file:///a%00b"), core.EncodingOpts(disallow_null=True))
